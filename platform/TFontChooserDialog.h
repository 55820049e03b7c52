#pragma once

#include "platform/IFontChooser.h"

#include <QDialog>

class QFontDialog;
class QPushButton;

// The dialog behind TFontChooser; the font part is an embedded QFontDialog.
// It opens on the font it is given and gives that font back unchanged where
// the user changed nothing: a face this desktop lacks (the part shows the face
// that stands in for it) keeps its name, its weight and its size.
class TFontChooserDialog final : public QDialog {
    Q_OBJECT
public:
    explicit TFontChooserDialog(const TFontChoice& Initial, QWidget* Parent = nullptr);

    TFontChoice Choice() const;
    void SetColor(const QColor& Color);

    QFontDialog* FontPart = nullptr;
    QPushButton* ColorButton = nullptr;

private:
    void ColorButtonClick();

    QFont Given_; // the font as handed in
    QFont Shown_; // the same font as the font part showed it at the start
    QColor Color_;
};

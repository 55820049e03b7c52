#include "platform/TFontChooserDialog.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The font part: Enter in its lists and Escape close the whole dialog, with
// OK or Cancel, instead of hiding the part and leaving the dialog empty; Enter
// in its fields goes on to the dialog's OK.
class TFontPart final : public QFontDialog {
public:
    explicit TFontPart(QDialog* Outer) : QFontDialog(Outer), Outer_(Outer) {}

    void done(int Result) override { Outer_->done(Result); }

protected:
    void keyPressEvent(QKeyEvent* Event) override
    {
        if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter)
            Event->ignore();
        else
            QFontDialog::keyPressEvent(Event);
    }

private:
    QDialog* Outer_;
};

// What the font part can show for Font: the face this desktop draws it in
// when its own face is missing (a list without the face would fall back to
// its first row, in its first style), at the weight, slant and size given.
QFont ShowableFont(const QFont& Font)
{
    QFont Shown = Font;
    const QFontInfo Drawn(Font);
    if (!QFontDatabase::hasFamily(Font.family()))
        Shown.setFamily(Drawn.family());
    if (Font.pointSizeF() <= 0)
        Shown.setPointSizeF(Drawn.pointSizeF());
    return Shown;
}

} // namespace

TFontChooserDialog::TFontChooserDialog(const TFontChoice& Initial, QWidget* Parent)
    : QDialog(Parent), Given_(Initial.Font)
{
    setWindowTitle(tr("Font"));

    // Qt's font dialog as a plain child widget: its own buttons off, never the
    // desktop's native dialog (which has no colour and cannot be embedded).
    FontPart = new TFontPart(this);
    FontPart->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    FontPart->setWindowFlags(Qt::Widget);
    FontPart->setCurrentFont(ShowableFont(Initial.Font));
    Shown_ = FontPart->currentFont();

    auto* colorLabel = new QLabel(tr("&Color:"), this);
    ColorButton = new QPushButton(this);
    ColorButton->setObjectName(QStringLiteral("ColorButton"));
    colorLabel->setBuddy(ColorButton);
    connect(ColorButton, &QPushButton::clicked, this, &TFontChooserDialog::ColorButtonClick);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The font part's own hidden OK is a default button too, which keeps the
    // box from making this one the default: Enter would press nothing.
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(colorLabel);
    colorRow->addWidget(ColorButton);
    colorRow->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FontPart);
    layout->addLayout(colorRow);
    layout->addWidget(buttons);

    SetColor(Initial.Color.isValid() ? Initial.Color : QColor(Qt::black));
}

TFontChoice TFontChooserDialog::Choice() const
{
    // Only what the user changed replaces the given font's own attributes.
    const QFont Now = FontPart->currentFont();
    QFont Font = Given_;
    if (Now.family() != Shown_.family())
        Font.setFamily(Now.family());
    if (Now.weight() != Shown_.weight() || Now.italic() != Shown_.italic() || Now.styleName() != Shown_.styleName()) {
        Font.setWeight(Now.weight());
        Font.setItalic(Now.italic());
        Font.setStyleName(Now.styleName());
    }
    if (Now.pointSizeF() != Shown_.pointSizeF())
        Font.setPointSizeF(Now.pointSizeF());
    Font.setUnderline(Now.underline());
    Font.setStrikeOut(Now.strikeOut());
    return TFontChoice{Font, Color_};
}

void TFontChooserDialog::SetColor(const QColor& Color)
{
    Color_ = Color.toRgb();
    Color_.setAlpha(255); // stored colours are plain colours
    QPixmap swatch(32, 14);
    swatch.fill(Color_);
    ColorButton->setIcon(QIcon(swatch));
    ColorButton->setIconSize(swatch.size());
    ColorButton->setText(Color_.name(QColor::HexRgb).toUpper());
}

void TFontChooserDialog::ColorButtonClick()
{
    const QColor chosen = QColorDialog::getColor(Color_, this, tr("Color"));
    if (chosen.isValid())
        SetColor(chosen);
}

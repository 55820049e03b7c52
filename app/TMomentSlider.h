#pragma once

#include <QSlider>
#include <QString>

// The time strip's slider: a screen reader hears the moment it shows ("Fri
// 11 Dec 2026 15:00, in 1 h"), not its step number.
class TMomentSlider final : public QSlider {
    Q_OBJECT
public:
    explicit TMomentSlider(QWidget* Parent = nullptr);

    const QString& ValueText() const { return ValueText_; }
    void SetValueText(const QString& Text);

private:
    QString ValueText_;
};

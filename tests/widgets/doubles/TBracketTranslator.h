#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

// Installed for its lifetime, it answers every text of every context as
// "‹text›" (placeholders kept): a text shown without going through the
// translation system is the one without brackets.
class TBracketTranslator final : public QTranslator {
public:
    TBracketTranslator() { QCoreApplication::installTranslator(this); }
    ~TBracketTranslator() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* Source, const char*, int) const override
    {
        return Mark(QString::fromUtf8(Source));
    }

    static QString Mark(const QString& Text) { return QStringLiteral(u"‹") + Text + QStringLiteral(u"›"); }
};

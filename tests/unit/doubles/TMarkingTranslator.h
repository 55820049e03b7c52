#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

// A translation that brackets every text it is asked for ("‹New›"), so a
// test sees which texts pass through the translation system and how they
// nest. Installed for its lifetime; needs an application object.
class TMarkingTranslator final : public QTranslator {
public:
    TMarkingTranslator() { QCoreApplication::installTranslator(this); }
    ~TMarkingTranslator() override { QCoreApplication::removeTranslator(this); }

    static QString Mark(const QString& Text) { return u'‹' + Text + u'›'; }
    static bool IsMarked(const QString& Text) { return Text.startsWith(u'‹') && Text.endsWith(u'›'); }

    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* Source, const char*, int) const override
    {
        return Mark(QString::fromUtf8(Source));
    }
};

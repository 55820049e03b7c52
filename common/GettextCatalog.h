#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>

// Each message of the catalog at Path in turn, as raw UTF-8, for a reader
// that keeps only a few of them. False when the file is missing or is no
// catalog; entries that point outside the file are skipped.
bool ForEachGettextMessage(const QString& Path,
                           const std::function<void(QByteArrayView Id, QByteArrayView Text)>& Visit);

// The .mo files of Domain that may hold Language (a BCP 47 name such as
// "pt-BR"), most specific first: "pt_BR", then "pt". Only files that exist,
// looked up in the system's data folders (share/locale/LANG/LC_MESSAGES).
QStringList GettextCatalogPaths(const QString& Domain, const QString& Language);

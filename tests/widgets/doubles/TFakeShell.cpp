/*
 * Logs each IShell request into Calls as operation, target and arguments, then answers from the
 * fields a test presets. Of all the methods, only SaveShortCut and MoveToTrash change files on
 * disk.
 */
#include "tests/widgets/doubles/TFakeShell.h"

#include "platform/DesktopEntry.h"

#include <QFile>

#include <cerrno>

TShellResult TFakeShell::OpenUrl(const QUrl& Url)
{
    // The URL is recorded fully encoded, so a space in it appears as %20.
    Calls.append({QStringLiteral("OpenUrl"), Url.toString(QUrl::FullyEncoded), {}});
    return Result;
}

TShellResult TFakeShell::StartProgram(const QString& Program, const QStringList& Arguments)
{
    // Existing gets one entry per StartProgram call, e.g. Watched {a, b} with only a on disk
    // appends {a}.
    QStringList present;
    for (const QString& path : std::as_const(Watched))
        if (QFile::exists(path))
            present << path;
    Existing << present;
    Calls.append({QStringLiteral("StartProgram"), Program, Arguments});
    return Result;
}

TShellResult TFakeShell::ShowItemInFolder(const QString& Path)
{
    Calls.append({QStringLiteral("ShowItemInFolder"), Path, {}});
    return Result;
}

TSettingsOpening TFakeShell::OpenDateTimeSettings()
{
    Calls.append({QStringLiteral("OpenDateTimeSettings"), {}, {}});
    // With no settings program the answer is a failure with an empty program, whatever Result
    // holds.
    if (SettingsProgram.isEmpty())
        return {QString(), TShellResult::Failure(ENOENT, ENOENT)};
    return {SettingsProgram, Result};
}

bool TFakeShell::ShowItemProperties(const QString& Path)
{
    Calls.append({QStringLiteral("ShowItemProperties"), Path, {}});
    return PropertiesAvailable;
}

QString TFakeShell::SpecialFolder(int FolderNumber)
{
    Calls.append({QStringLiteral("SpecialFolder"), QString::number(FolderNumber), {}});
    // A number missing from Folders answers an empty QString.
    return Folders.value(FolderNumber);
}

QStringList TFakeShell::SystemFolders(int FolderNumber)
{
    // Unlike the other methods, this one is not recorded in Calls.
    return SystemFolderLists.value(FolderNumber);
}

int TFakeShell::SaveShortCut(const QString& Path, const TShellLink& Link)
{
    // The link is kept even when SaveError makes the save fail; otherwise the answer is
    // WriteFileReplacing's, with mode 0644.
    Calls.append({QStringLiteral("SaveShortCut"), Path, {}});
    SavedLinks.append(Link);
    return SaveError ? SaveError : WriteFileReplacing(Path, DesktopEntryText(Link), 0644);
}

TTrashResult TFakeShell::MoveToTrash(const QString& Path)
{
    Calls.append({QStringLiteral("MoveToTrash"), Path, {}});
    // Only a Done answer removes the file, and a failed removal is not reported.
    if (TrashResult.Kind == TTrashResult::Done)
        QFile::remove(Path);
    return TrashResult;
}

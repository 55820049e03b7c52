#include "shell/TShellShortCuts.h"

#include "common/BuildInfo.h"
#include "common/EPendulorError.h"
#include "datetime/INowSource.h"
#include "datetime/RenderDateTime.h"
#include "platform/IMessageBoxes.h"
#include "platform/IShell.h"
#include "shell/ClimbSearch.h"
#include "shell/MessageDialogs.h"
#include "shell/TShellOpen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace {

const QString LineBreak = QStringLiteral("\r\n");
const QString Extension = QStringLiteral(".desktop");

// What a file name cannot hold here: the folder separator and control
// characters (which no desktop entry or file manager shows sanely).
bool CanNameFile(const QString& Title)
{
    for (const QChar C : Title)
        if (C == QLatin1Char('/') || C.category() == QChar::Other_Control)
            return false;
    return true;
}

// A file, not a folder, is there (a dangling link is no file).
bool FileExists(const QString& Path)
{
    return QFileInfo(Path).isFile();
}

// "a/b/Pendulor" and "Pendulor.bin" -> "Pendulor".
QString BaseNameOf(const QString& Path)
{
    QString Name = FileNamePart(Path);
    const qsizetype Dot = Name.lastIndexOf(QLatin1Char('.'));
    if (Dot >= 0)
        Name.truncate(Dot);
    return Name;
}

QString FolderLine(const QString& Kind)
{
    //: %1 names the kind of folder (StartMenu, DeskTop, SendTo, StartUp).
    return QCoreApplication::translate("TShellShortCuts", "Folder: %1").arg(Kind);
}

QString ShortCutLine(const QString& ShortCut)
{
    //: %1 is the shortcut's file name or path.
    return QCoreApplication::translate("TShellShortCuts", "ShortCut: %1").arg(ShortCut);
}

QString FolderAndName(const QString& Kind, const QString& ShortCut)
{
    return LineBreak + LineBreak + FolderLine(Kind) + LineBreak + ShortCutLine(ShortCut);
}

QString Quoted(const QString& Text)
{
    QString Inner = Text;
    Inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + Inner + QLatin1Char('"');
}

// A value the shortcut cannot store raises the link's error.
void CheckLinkValue(const QString& Value, const QString& What)
{
    for (const QChar C : Value)
        if (C.category() == QChar::Other_Control)
            throw EPendulorError(What + QStringLiteral(" HRESULT=") + QString::number(EINVAL) + LineBreak
                                 + SystemErrorText(EINVAL));
}

} // namespace

TShellShortCuts::TShellShortCuts(const TShellOpen& ShellOpen, const INowSource& Now, TFormatSettings Settings,
                                 std::function<void()> ProcessMessages)
    : ShellOpen1(ShellOpen)
    , Now1(Now)
    , Settings1(std::move(Settings))
    , ProcessMessages1(std::move(ProcessMessages))
{
}

QString TShellShortCuts::GetSpecialFolder(int FolderNumber) const
{
    QString Folder = ShellOpen1.Shell().SpecialFolder(FolderNumber);
    if (!Folder.isEmpty() && !Folder.endsWith(QLatin1Char('/')))
        Folder += QLatin1Char('/');
    return Folder;
}

TShellLink TShellShortCuts::BuildShortCut(TShellLink Link, const QString& Target) const
{
    //: A shortcut's target was refused; an error code follows.
    CheckLinkValue(Target, tr("SetPath Failed"));
    Link.Target = Target;
    QString Temp = QDir::tempPath();
    if (!Temp.endsWith(QLatin1Char('/')))
        Temp += QLatin1Char('/');
    //: A shortcut's working folder was refused; an error code follows.
    CheckLinkValue(Temp, tr("SetWorkingDirectory Failed"));
    Link.WorkingDirectory = Temp;
    const QString Description = RenderDateTime(u"yyyy/mm/dd HH:NN:SS", Now1.Now(), Settings1)
                                + QStringLiteral(" Created by ") + BaseNameOf(Target) + QLatin1Char(' ') + AppVersion;
    CheckLinkValue(Description, QStringLiteral("SetDescription"));
    Link.Description = Description;
    return Link;
}

bool TShellShortCuts::RecycleFile(const QString& Path) const
{
    bool Result = true;
    if (Path.isEmpty() || !FileExists(Path))
        return Result;
    const TTrashResult Trashed = ShellOpen1.Shell().MoveToTrash(Path);
    if (Trashed.Kind == TTrashResult::Failed) {
        //: %1 is the file name of the shortcut that could not be moved to the trash.
        ShellOpen1.Dialogs().ShowFitted(tr("Delete \"%1\" Failed.").arg(FileNamePart(Path)));
        ProcessMessages();
        Result = false;
    } else if (Trashed.Kind == TTrashResult::Aborted) {
        ShellOpen1.Dialogs().ShowPlain(tr("Operations Aborted."));
        ProcessMessages();
        Result = false;
    }
    return Result;
}

void TShellShortCuts::PlaceShortCut(int FolderNumber, const QString& Kind, const QString& Target,
                                    const QString& Title) const
{
    const QString Folder = GetSpecialFolder(FolderNumber);
    if (Folder.isEmpty()) {
        ShellOpen1.Dialogs().ShowFitted(tr("Folder Not Found.") + LineBreak + LineBreak + FolderLine(Kind));
        return;
    }
    if (!CanNameFile(Title))
        //: %1 is the title the user gave the frame.
        throw EPendulorError(tr("The title \"%1\" cannot name a shortcut file: it holds \"/\" or a control character.")
                                 .arg(Title));
    const QString Path = Folder + Title + Extension;
    const QString FileName = FileNamePart(Path);
    TShellLink Link;
    Link.Name = Title.isEmpty() ? AppName : Title; // an entry must have a name to show
    Link.Icon = AppIconName;
    // The file manager's Send To hands over the chosen files only to an
    // entry that asks for them.
    Link.TakesFiles = FolderNumber == FolderSendTo;

    // A shortcut named like an entry of the system would take that entry's
    // place for this user: a service no longer started, a program replaced.
    const QString SystemEntry = SystemEntryHiddenBy(FolderNumber, FileName);

    if (FileExists(Path)) {
        //: The shortcut file is there already (the spelling is the original's; a translation spells it right).
        const QString Exists = tr("Already Exsists.");
        //: Names the question's buttons: use the words the buttons show in this language.
        const QString Answers = tr("[Yes]: Update, [No]: Delete, [Cancel]: Exit");
        const QString Question = Exists + FolderAndName(Kind, FileName) + LineBreak + LineBreak + tr("Update?")
                                 + LineBreak + Answers + LineBreak;
        switch (ShellOpen1.Dialogs().Boxes().Ask(AppName, Question, true)) {
        case TMessageAnswer::Yes:
            if (!SystemEntry.isEmpty())
                return ReportHidingRefused(Kind, FileName, SystemEntry, true);
            SaveReported(Path, BuildShortCut(Link, Target), Kind, true);
            break;
        case TMessageAnswer::No:
            if (RecycleFile(Path))
                ShellOpen1.Dialogs().ShowPlain(tr("Deleted Successfully.") + FolderAndName(Kind, FileName));
            else
                ShellOpen1.Dialogs().ShowPlain(tr("Delete Failed.") + FolderAndName(Kind, Path));
            break;
        case TMessageAnswer::Cancel:
            return;
        }
    } else {
        if (!SystemEntry.isEmpty())
            return ReportHidingRefused(Kind, FileName, SystemEntry, false);
        SaveReported(Path, BuildShortCut(Link, Target), Kind, false);
    }

    //: %1 names the kind of folder (StartMenu, DeskTop, SendTo, StartUp).
    if (ShellOpen1.Dialogs().Boxes().Ask(AppName, tr("Open %1 Folder?").arg(Kind), false)
        != TMessageAnswer::Yes)
        return;
    if (FileExists(Path))
        ShellOpen1.MyShellExecuteOpen1(QStringLiteral("explorer.exe"), QStringLiteral("/select,") + Quoted(Path));
    else
        ShellOpen1.MyShellExecuteOpen1(DirectoryPart(Path), QString());
}

QString TShellShortCuts::SystemEntryHiddenBy(int FolderNumber, const QString& FileName) const
{
    for (QString Folder : ShellOpen1.Shell().SystemFolders(FolderNumber)) {
        if (!Folder.endsWith(QLatin1Char('/')))
            Folder += QLatin1Char('/');
        if (QFileInfo::exists(Folder + FileName))
            return Folder + FileName;
    }
    return {};
}

void TShellShortCuts::ReportHidingRefused(const QString& Kind, const QString& FileName, const QString& SystemEntry,
                                          bool Update) const
{
    //: Followed by the system entry's path on the next line.
    const QString HasEntry = tr("The system has an entry of this name:");
    //: "Set Title..." is the frame's menu command: use its text in this language.
    const QString ChangeTitle = tr("Change the title with \"Set Title...\" and try again.");
    ShellOpen1.Dialogs().ShowFitted((Update ? tr("Update Refused.") : tr("Create Refused."))
                                    + FolderAndName(Kind, FileName) + LineBreak + LineBreak + HasEntry + LineBreak
                                    + SystemEntry + LineBreak
                                    + tr("A shortcut of the same name would replace it for this user.") + LineBreak
                                    + ChangeTitle);
}

void TShellShortCuts::SaveReported(const QString& Path, const TShellLink& Link, const QString& Kind, bool Update) const
{
    const int Error = ShellOpen1.Shell().SaveShortCut(Path, Link);
    if (Error == 0)
        ShellOpen1.Dialogs().ShowPlain((Update ? tr("Updated Successfully.") : tr("Created Successfully."))
                                       + FolderAndName(Kind, FileNamePart(Path)));
    else
        ShellOpen1.Dialogs().ShowFitted((Update ? tr("Update Failed.") : tr("Create Failed."))
                                        + FolderAndName(Kind, Path) + LineBreak + SystemErrorText(Error));
}

void TShellShortCuts::ProcessMessages() const
{
    if (ProcessMessages1)
        ProcessMessages1();
    else
        QCoreApplication::processEvents();
}

#include "platform/TFilePropertiesSheet.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QMimeDatabase>
#include <QVBoxLayout>

namespace {

QString PermissionText(QFileDevice::Permissions P)
{
    const auto Bit = [P](QFileDevice::Permission Flag, char Letter) {
        return QLatin1Char(P.testFlag(Flag) ? Letter : '-');
    };
    QString Text;
    Text += Bit(QFileDevice::ReadOwner, 'r');
    Text += Bit(QFileDevice::WriteOwner, 'w');
    Text += Bit(QFileDevice::ExeOwner, 'x');
    Text += Bit(QFileDevice::ReadGroup, 'r');
    Text += Bit(QFileDevice::WriteGroup, 'w');
    Text += Bit(QFileDevice::ExeGroup, 'x');
    Text += Bit(QFileDevice::ReadOther, 'r');
    Text += Bit(QFileDevice::WriteOther, 'w');
    Text += Bit(QFileDevice::ExeOther, 'x');
    return Text;
}

// A count that picks a plural form as Size would: the last six digits decide
// in every language's rules, and a size may not fit an int.
int PluralCount(qint64 Size)
{
    return Size > 999999 ? int(Size % 1000000 + 1000000) : int(Size);
}

QString TimeText(const QDateTime& Time)
{
    return Time.isValid() ? QLocale().toString(Time, QLocale::LongFormat) : QStringLiteral("-");
}

} // namespace

TFilePropertiesSheet::TFilePropertiesSheet(const QString& Path, QWidget* Parent)
    : QDialog(Parent)
{
    const QFileInfo Info(Path);
    //: The sheet's title; %1 is the file's name.
    setWindowTitle(tr("%1 Properties").arg(Info.fileName()));

    auto* Form = new QFormLayout;
    const auto AddRow = [this, Form](const QString& Label, const QString& Value) {
        auto* Field = new QLabel(Value, this);
        Field->setTextInteractionFlags(Qt::TextSelectableByMouse);
        Form->addRow(Label, Field);
    };
    const QLocale Locale;
    AddRow(tr("Name:"), Info.fileName());
    //: The folder that holds the file.
    AddRow(tr("Folder:"), QDir::toNativeSeparators(Info.absolutePath()));
    //: The file's type: its MIME type's description, or "Folder".
    AddRow(tr("Type:"), Info.isDir() ? tr("Folder") : QMimeDatabase().mimeTypeForFile(Info).comment());
    if (!Info.isDir()) {
        //: %1 is the size in units ("1.5 KiB"), %2 the exact count of bytes with digit grouping.
        const QString Size = tr("%1 (%2 bytes)", nullptr, PluralCount(Info.size()))
                                 .arg(Locale.formattedDataSize(Info.size()), Locale.toString(Info.size()));
        AddRow(tr("Size:"), Size);
    }
    AddRow(tr("Created:"), TimeText(Info.birthTime()));
    AddRow(tr("Modified:"), TimeText(Info.lastModified()));
    AddRow(tr("Accessed:"), TimeText(Info.lastRead()));
    //: The file's owner and group, as "user:group".
    AddRow(tr("Owner:"), Info.owner() + QLatin1Char(':') + Info.group());
    AddRow(tr("Permissions:"), PermissionText(Info.permissions()));

    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* Layout = new QVBoxLayout(this);
    Layout->addLayout(Form);
    Layout->addWidget(Buttons);
}

TFilePropertiesSheet* TFilePropertiesSheet::ShowFor(const QString& Path)
{
    auto* Sheet = new TFilePropertiesSheet(Path);
    Sheet->setAttribute(Qt::WA_DeleteOnClose);
    Sheet->show();
    return Sheet;
}

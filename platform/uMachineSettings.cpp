#include "platform/uMachineSettings.h"

#include "common/uFormat.h"
#include "common/uText.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonObject OpenKey(std::string_view Key)
{
    SkipPrefix(Key, R"(\Software\)");
    const QString FileName = QString::fromUtf8(Key).replace('\\', '/') + ".json";
    const QString Folders = qEnvironmentVariable("XDG_CONFIG_DIRS");
    for (const QString& Folder : Folders.isEmpty() ? QStringList{"/etc/xdg"} : Folders.split(':')) {
        QFile File(QDir(Folder).filePath(FileName));
        if (QDir::isAbsolutePath(Folder) && File.exists())
            return File.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(File.readAll()).object() : QJsonObject();
    }
    return {};
}

} // namespace

std::string ReadMachineSetting(std::string_view Key, std::string_view ValueName)
{
    const QJsonValue Value = OpenKey(Key).value(QString::fromUtf8(ValueName));
    if (!Value.isUndefined() && !Value.isString())
        throw ERegistryError(Format("Invalid data type for '%s'", {ValueName}));
    return std::string(BeforeNul(Value.toString().toStdString()));
}

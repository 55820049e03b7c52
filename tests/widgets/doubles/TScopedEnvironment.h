#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <utility>
#include <vector>

// Sets environment variables for its lifetime and puts back what was there.
class TScopedEnvironment {
public:
    TScopedEnvironment() = default;
    TScopedEnvironment(const TScopedEnvironment&) = delete;
    TScopedEnvironment& operator=(const TScopedEnvironment&) = delete;
    ~TScopedEnvironment()
    {
        for (auto Old = Saved.crbegin(); Old != Saved.crend(); ++Old)
            Old->second.isNull() ? qunsetenv(Old->first) : qputenv(Old->first, Old->second);
    }
    // A null Value unsets the variable; an empty one sets it empty.
    void Set(const char* Name, const QString& Value)
    {
        Saved.emplace_back(Name, qEnvironmentVariableIsSet(Name) ? qgetenv(Name) : QByteArray());
        Value.isNull() ? qunsetenv(Name) : qputenv(Name, Value.toUtf8());
    }

private:
    std::vector<std::pair<const char*, QByteArray>> Saved;
};

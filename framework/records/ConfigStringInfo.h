#ifndef CONFIGSTRINGINFO_H
#define CONFIGSTRINGINFO_H

#include <YVQDtoObject.h>

#include <QString>

// One configuration text; the menu reply carries the user's menu XML in it.
// Kept private to the framework library (no export), so the record library's class of the
// same name never stands in for it.
class ConfigStringInfo : public YVQDtoObject
{
    Q_OBJECT
    Q_PROPERTY(QString configString READ getConfigString WRITE setConfigString)
public:
    explicit ConfigStringInfo(QObject *parent = nullptr);
    explicit ConfigStringInfo(QString configString);
    ~ConfigStringInfo() override;

    void setConfigStringInfo(QString configString);
    YVQDtoObject *getInstance() override;

    QString getConfigString() const { return m_configString; }
    void setConfigString(const QString &value) { m_configString = value; }

private:
    QString m_configString;
};

#endif

#ifndef YVQONLINESUPPORT_H
#define YVQONLINESUPPORT_H

#include <QString>
#include <QUrl>

class QWidget;

// The online-support page: its address comes from config/onlineSupport.dat (enciphered XML,
// <onlineSupport><onlineSupportUrl>...</onlineSupportUrl></onlineSupport>) and is opened in the
// desktop's web browser with the chat account and workgroup of the client appended.
class YVQOnlineSupport
{
public:
    enum Outcome { NoFile, NoAddress, NotWebAddress, Opened, OpenFailed };

    // The address of the file (the last onlineSupportUrl); *readable is false when the file is
    // missing, cannot be deciphered or is not the expected XML.
    static QString readAddress(const QString &path, bool *readable);
    // The page to open: the address with the chat query appended.
    static QUrl supportUrl(const QString &address);
    // Reads the installation's file and opens the page; tells the user when there is no web address.
    static Outcome open(QWidget *parent);

    static QString chatId();
    static QString workgroup();
};

#endif

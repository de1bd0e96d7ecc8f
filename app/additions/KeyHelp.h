#pragma once

#include <QAction>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class Front;
class QDialog;

// A line of the help: a key and what it does, under its group's heading.
struct KeyLine {
    QString group, key, action;
};

// The window's keys in their groups, as resources/help/keys.txt lists them for the
// help and for the browser's page.
QList<KeyLine> KeyLines();

// Help on F1: the small window "Справка" lists every key of the window in front, the
// lesson's own and the additions', one a line, in the listing's type; F1 again or Escape
// closes it.
// Until F1, nothing of it runs.
class KeyHelp : public QObject
{
    Q_OBJECT
public:
    explicit KeyHelp(Front& front);
    ~KeyHelp() override;

    QAction aHelp;
    void aHelpExecute(QObject* Sender);

    // The help while it is open.
    QDialog* Dialog() const;

private:
    void Open();

    Front& front_;
    QPointer<QDialog> dialog_;
};

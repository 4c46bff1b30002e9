#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// What a file dialog is asked to show.
struct FileDialogRequest
{
    bool save = false;
    QString title;
    QString filter;          // as given: "Description|patterns|Description|patterns..."
    QStringList nameFilters; // as the dialog shows them
    QString fileName;        // where it starts: a path, or a folder and a pattern
    QString defaultExt;
    bool fileMustExist = false;
    bool pathMustExist = false;
    bool overwritePrompt = false;
};

// An open or save dialog kept as a component of its window, in the manner of
// the classic dialogs: set it up once, then execute() it as often as needed.
// The chosen path stays in fileName(), so the next showing starts from it.
// Qt's dialogs never show a read-only box and never change the current folder.
class FileDialog : public QObject
{
    Q_OBJECT
public:
    enum Kind { Open, Save };
    enum Option { FileMustExist = 1, PathMustExist = 2, OverwritePrompt = 4 };

    explicit FileDialog(Kind kind, QObject *parent = nullptr);

    void setTitle(const QString &title) { m_title = title; }
    // "Description|patterns|..."; the patterns are separated by ';'.
    void setFilter(const QString &filter) { m_filter = filter; }
    void setDefaultExt(const QString &ext) { m_defaultExt = ext; }
    void setOptions(int options) { m_options = options; }
    void setFileName(const QString &fileName) { m_fileName = fileName; }
    QString title() const { return m_title; }
    QString filter() const { return m_filter; }
    QString defaultExt() const { return m_defaultExt; }
    int options() const { return m_options; }
    QString fileName() const { return m_fileName; }

    // Shows the dialog over owner; true when a file was chosen (in fileName()).
    bool execute(QWidget *owner);

private:
    FileDialogRequest request() const;
    Kind m_kind;
    QString m_title;
    QString m_filter;
    QString m_defaultExt;
    QString m_fileName;
    int m_options = 0;
};

// The classic filter string as Qt name filters: "Todos los archivos (*.*)|*.*"
// gives "Todos los archivos (*)", since "*.*" would miss names without a dot.
QStringList nameFiltersOf(const QString &filter);

// Tests answer the dialogs instead of a user: the responder returns the chosen
// path, or an empty text to cancel. An empty function restores the dialogs.
void setFileDialogResponder(std::function<QString(const FileDialogRequest &)> responder);

/*
 * Turns a dialog's stored settings into a request and gets a path for it, either from the
 * installed responder or from a Qt dialog run modally. The request carries the settings through
 * both routes, so they see the same data. In the Qt route the choice passes the checks in accept()
 * before the dialog may close; a responder's answer is taken as it comes. An empty path means
 * cancelled all the way up to execute().
 */
#include "platform/filedialogs.h"

#include "platform/messages.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

std::function<QString(const FileDialogRequest &)> s_responder;

// Qt's dialog with the checks of the classic one: an existing folder, and for
// opening an existing file, reported in the dialog's own language.
class CheckedFileDialog : public QFileDialog
{
public:
    CheckedFileDialog(QWidget *owner, const FileDialogRequest &request)
        : QFileDialog(owner, request.title)
        , m_request(request)
    {
    }

    void accept() override
    {
        const QStringList files = selectedFiles();
        // value(0) gives an empty name when nothing is selected, so the list may be empty here.
        const QFileInfo info(files.value(0));
        if (files.isEmpty() || info.isDir()) {
            QFileDialog::accept(); // Qt goes into the folder
            return;
        }
        // The folder is checked before the file, so a name in a missing folder is reported as a
        // bad path, not a missing file. Returning without the base accept() keeps the dialog open
        // for another try.
        if (m_request.pathMustExist && !info.absoluteDir().exists()) {
            warn(info.filePath(), QStringLiteral("La ruta de acceso no existe.\n"
                                                 "Compruebe que la ruta de acceso es correcta."));
            return;
        }
        // This has to run before QFileDialog::accept(), which would otherwise report a missing
        // file with Qt's own message.
        if (m_request.fileMustExist && !info.isFile()) {
            warn(info.filePath(), QStringLiteral("No se encuentra el archivo.\n"
                                                 "Compruebe que el nombre de archivo es correcto."));
            return;
        }
        QFileDialog::accept();
    }

private:
    void warn(const QString &path, const QString &text)
    {
        messageBox(this, QDir::toNativeSeparators(path) + QStringLiteral("\n") + text, windowTitle(),
                   MsgIcon::Warning);
    }

    FileDialogRequest m_request;
};

bool isPattern(const QString &name)
{
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

// The folder a start name points into, or its nearest existing parent.
QString startFolder(const QString &fileName)
{
    if (fileName.isEmpty())
        return QDir::currentPath();
    const QFileInfo info(fileName);
    QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    // Climbs until a folder exists: for "/a/b/c.txt" with only "/a" present, it tries "/a/b" and
    // settles on "/a". A root is its own parent, which ends the loop if nothing on the way exists.
    while (!QFileInfo(folder).isDir()) {
        const QString parent = QFileInfo(folder).absolutePath();
        if (parent == folder)
            return QDir::currentPath();
        folder = parent;
    }
    return folder;
}

QString runQtDialog(QWidget *owner, const FileDialogRequest &request)
{
    CheckedFileDialog dialog(owner, request);
    // The checks live in the accept() of Qt's widget dialog; a native dialog runs its own
    // interface instead.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving must allow a new name, so ExistingFile is kept for opening with fileMustExist.
    dialog.setFileMode(!request.save && request.fileMustExist ? QFileDialog::ExistingFile
                                                              : QFileDialog::AnyFile);
    // Qt's option is the negative of the request's: it asks about overwriting unless told not to.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    dialog.setNameFilters(request.nameFilters);
    dialog.setDefaultSuffix(request.defaultExt);
    dialog.setDirectory(startFolder(request.fileName));
    const QFileInfo start(request.fileName);
    if (!request.fileName.isEmpty() && !start.isDir() && !isPattern(start.fileName()))
        dialog.selectFile(start.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

} // namespace

FileDialog::FileDialog(Kind kind, QObject *parent)
    : QObject(parent)
    , m_kind(kind)
{
}

FileDialogRequest FileDialog::request() const
{
    FileDialogRequest r;
    r.save = m_kind == Save;
    r.title = m_title;
    r.filter = m_filter;
    r.nameFilters = nameFiltersOf(m_filter);
    r.fileName = m_fileName;
    r.defaultExt = m_defaultExt;
    r.fileMustExist = m_options & FileMustExist;
    r.pathMustExist = m_options & PathMustExist;
    r.overwritePrompt = m_options & OverwritePrompt;
    return r;
}

bool FileDialog::execute(QWidget *owner)
{
    const FileDialogRequest r = request();
    const QString chosen = s_responder ? s_responder(r) : runQtDialog(owner, r);
    // Cancelling leaves m_fileName untouched, so the next showing starts from the same place as
    // this one.
    if (chosen.isEmpty())
        return false;
    m_fileName = chosen;
    return true;
}

QStringList nameFiltersOf(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList result;
    // Parts are taken in pairs, and a last description without patterns is dropped: "A|*.a|B"
    // gives one filter. An empty text splits into a single part and so gives none.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString &p : patterns) {
            p = p.trimmed();
            if (p == QLatin1String("*.*"))
                p = QStringLiteral("*");
        }
        // The description's own "(patterns)" is replaced by the patterns Qt filters with.
        QString description = parts.at(i).trimmed();
        const qsizetype open = description.lastIndexOf(QLatin1Char('('));
        // "Textos (*.txt)|*.txt;*.asc" becomes "Textos (*.txt *.asc)". A description that is
        // nothing but a parenthesis has open == 0 and is kept, as cutting it would leave no text.
        if (open > 0 && description.endsWith(QLatin1Char(')')))
            description = description.left(open).trimmed();
        result << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return result;
}

void setFileDialogResponder(std::function<QString(const FileDialogRequest &)> responder)
{
    s_responder = std::move(responder);
}

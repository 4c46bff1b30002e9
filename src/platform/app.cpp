#include "platform/app.h"

#include <QApplication>
#include <QFont>
#include <QHelpEvent>
#include <QLibraryInfo>
#include <QProxyStyle>
#include <QStatusTipEvent>
#include <QToolTip>
#include <QTranslator>
#include <QWidget>

namespace {

QString s_title;
QString s_hint;
std::function<void(const QString &)> s_hintHandler;

constexpr int kHintHidePause = 1000;

// Tooltips at once, without the usual pause.
class HintStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *data) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay || hint == SH_ToolTip_FallAsleepDelay)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

// Routes the long hints of every window to the one handler, and shows the
// short hints for a fixed time.
class HintRouter : public QObject
{
public:
    bool eventFilter(QObject *obj, QEvent *event) override
    {
        if (event->type() == QEvent::StatusTip) {
            const QString tip = static_cast<QStatusTipEvent *>(event)->tip();
            if (tip != s_hint) {
                s_hint = tip;
                if (s_hintHandler)
                    s_hintHandler(tip);
            }
            return true;
        }
        if (event->type() == QEvent::ToolTip && obj->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(obj);
            if (widget->toolTip().isEmpty())
                return false;
            auto *help = static_cast<QHelpEvent *>(event);
            QToolTip::showText(help->globalPos(), widget->toolTip(), widget, {}, kHintHidePause);
            return true;
        }
        return false;
    }
};

void setupFonts()
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    // The digits' font is not shipped: clear bold digits in its place.
    QFont::insertSubstitution(QStringLiteral("plumix"), QStringLiteral("Liberation Sans"));
}

void setupTooltips()
{
    QPalette palette = QToolTip::palette();
    palette.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0x00));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(palette);
}

} // namespace

void setupApplication(QApplication &app)
{
    Q_INIT_RESOURCE(cifrolia);
    auto *translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(new HintStyle);
    setupFonts();
    setupTooltips();
    app.installEventFilter(new HintRouter);
}

void setApplicationTitle(const QString &title)
{
    s_title = title;
}

QString applicationTitle()
{
    return s_title;
}

void setHintHandler(std::function<void(const QString &)> handler)
{
    s_hintHandler = std::move(handler);
}

QString currentHint()
{
    return s_hint;
}

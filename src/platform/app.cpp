#include "platform/app.h"

#include <QApplication>
#include <QFont>
#include <QHelpEvent>
#include <QLibraryInfo>
#include <QPainter>
#include <QProxyStyle>
#include <QStatusTipEvent>
#include <QStyleOption>
#include <QToolTip>
#include <QTranslator>
#include <QWidget>
#include <qdrawutil.h>

namespace {

QString s_title;
QString s_hint;
std::function<void(const QString &)> s_hintHandler;

constexpr int kHintHidePause = 1000;

constexpr int kCaptionIndent = 8;
constexpr int kFrameSide = 2; // the etched line's width

// Tooltips at once, without the usual pause; and frames (group boxes) drawn
// as the windows were designed: the caption, blanks and all, stands on the
// frame's top line, which runs through the middle of the caption's height,
// so that the controls placed from the frame's top-left sit where intended.
class GameStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *data) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay || hint == SH_ToolTip_FallAsleepDelay)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl sc,
                         const QWidget *widget) const override
    {
        const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
        if (control != CC_GroupBox || !box)
            return QProxyStyle::subControlRect(control, option, sc, widget);
        const int caption = box->fontMetrics.height();
        switch (sc) {
        case SC_GroupBoxLabel: {
            // A caption too wide for its indent (the substitute fonts are wider)
            // moves left rather than losing its end, but not over the frame's side.
            const int width = box->fontMetrics.horizontalAdvance(box->text);
            const int indent = qBound(kFrameSide, box->rect.width() - width - kFrameSide, kCaptionIndent);
            return {box->rect.left() + indent, box->rect.top(), width, caption};
        }
        case SC_GroupBoxFrame:
            return box->rect.adjusted(0, caption / 2, 0, 0);
        case SC_GroupBoxContents:
            return box->rect.adjusted(kFrameSide, caption, -kFrameSide, -kFrameSide);
        default:
            return QProxyStyle::subControlRect(control, option, sc, widget);
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
        if (control != CC_GroupBox || !box) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const QRect caption = proxy()->subControlRect(CC_GroupBox, box, SC_GroupBoxLabel, widget);
        painter->save();
        painter->setClipRegion(QRegion(box->rect) - caption);
        qDrawShadeRect(painter, proxy()->subControlRect(CC_GroupBox, box, SC_GroupBoxFrame, widget),
                       box->palette, true, 1, 0);
        painter->restore();
        proxy()->drawItemText(painter, caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                              box->palette, box->state & State_Enabled, box->text, QPalette::WindowText);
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
    QApplication::setStyle(new GameStyle);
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

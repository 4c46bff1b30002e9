#pragma once

// The table viewer: one whole times table, 0 to 99, to look up beside the
// boards. It opens and closes like a blind, only through the main window's
// check item, and has no close box of its own.

#include "platform/form.h"
#include "shell/efectos.h"
#include "ui_ver_tabla.h"

#include <QList>
#include <QTimer>

class QLabel;

class TForm_ver_tabla : public Form
{
    Q_OBJECT
public:
    explicit TForm_ver_tabla(QWidget *owner = nullptr);

    Ui::TForm_ver_tabla ui;
    QTimer Timer_persiana;
    // Label_0 .. Label_10 and Label_r0 .. Label_r10, by multiplier.
    QList<QLabel *> filas;
    QList<QLabel *> productos;

    void Timer_persianaTimer();
    void Edit_ntablaChange();
    void Button_anteriorClick();
    void Button_siguienteClick();
    void Button_menos10Click();
    void Button_mas10Click();

protected:
    void FormShow() override;
    void FormClose(CloseAction &action) override;
    // The window system's close (a window manager that offers a close box
    // anyway, or its close key) is refused: only the main window's item
    // closes the viewer, so that its check mark tells the truth.
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    // tabla_vista moved by paso, past either end to the other, and shown.
    void avanzar(int32_t paso);
};

extern TForm_ver_tabla *Form_ver_tabla;
// The table shown, 0..99, kept while the viewer is closed.
extern int32_t tabla_vista;
extern TPersiana persiana_ver_tabla;

// Draws the table tabla_vista and puts the focus on its number.
void mostrar_tabla();

/*
 * Offers the current tabla_max for editing at each showing and stores the new value only when
 * xpButton2, the default button, accepts it; xpButton1 leaves it untouched.
 */
#include "shell/numero_max.h"

#include "shell/comun.h"

#include <QTimer>

TForm_numero_max *Form_numero_max = nullptr;

TForm_numero_max::TForm_numero_max(QWidget *owner)
    : Form(owner)
{
    ui.setupUi(this);
    connect(ui.xpButton1, &QPushButton::clicked, this, &TForm_numero_max::xpButton1Click);
    connect(ui.xpButton2, &QPushButton::clicked, this, &TForm_numero_max::xpButton2Click);
    setDefaultButton(ui.xpButton2);
    prepareForm();
}

void TForm_numero_max::FormShow()
{
    ui.Memo->setText(QString::number(tabla_max));
    ui.Memo->setFocus();
    // Selected once the window is active, so that the one-character box
    // takes the digit typed.
    QTimer::singleShot(0, ui.Memo, &QLineEdit::selectAll);
}

void TForm_numero_max::xpButton1Click()
{
    setModalResult(mrCancel);
}

void TForm_numero_max::xpButton2Click()
{
    // toInt gives 0 for empty or non-numeric text, which the range test refuses just like 2 or 10:
    // tabla_max stays and so does the window.
    const int v = ui.Memo->text().toInt();
    if (v >= 3 && v <= 9) {
        tabla_max = v;
        setModalResult(mrOk);
    } else {
        ui.Memo->setFocus();
    }
}

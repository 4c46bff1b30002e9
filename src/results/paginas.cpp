/*
 * Asks for the number of pages and the zone length and leaves both in globals for the print code.
 * Accepting stores the typed values; cancelling sets the pages to 0 and keeps the zone.
 */
#include "results/paginas.h"

#include "shell/comun.h"

TForm_paginas *Form_paginas = nullptr;

namespace {

constexpr int tema_paginas = 521;

// Empty or non-numeric text gives si_no.
int32_t numero_o(const QString &texto, int32_t si_no)
{
    bool ok = false;
    const int32_t n = texto.toInt(&ok);
    return ok ? n : si_no;
}

} // namespace

TForm_paginas::TForm_paginas(QWidget *owner)
    : Form(owner)
{
    ui.setupUi(this);
    connect(ui.xpButton1, &QPushButton::clicked, this, &TForm_paginas::xpButton1Click);
    connect(ui.xpButton2, &QPushButton::clicked, this, &TForm_paginas::xpButton2Click);
    setDefaultButton(ui.xpButton1);
    prepareForm();
}

void TForm_paginas::FormShow()
{
    ui.Label3->setText(QStringLiteral("Papel A4\n210 mm\nx\n297 mm"));
    ui.Edit_long->setText(QString::number(longitud_zona / 10));
    ui.Edit1->clear();
    ui.Edit1->setFocus();
}

void TForm_paginas::xpButton1Click()
{
    num_paginas = numero_o(ui.Edit1->text(), 0);
    // The field shows a tenth of the stored value: 297 is kept as 2970.
    longitud_zona = numero_o(ui.Edit_long->text(), 297) * 10;
    setModalResult(mrOk);
}

void TForm_paginas::xpButton2Click()
{
    num_paginas = 0;
    setModalResult(mrCancel);
}

void TForm_paginas::FormKeyDown(int &key, Qt::KeyboardModifiers)
{
    // Set on each key, not just F1.
    contexto_ayuda = tema_paginas;
    if (key == Qt::Key_F1)
        mostrar_ayuda(this, contexto_ayuda);
}

#pragma once

// The list of players in play, edited: names added by hand, player lists read
// from and written to text files, and the list made the group of players.

#include "platform/filedialogs.h"
#include "platform/form.h"
#include "ui_jugadors_agnadir.h"

#include <cstdint>

// A list holds at most this many names.
constexpr int32_t max_lista = 49;

class TForm_jugadores_agnadir : public Form
{
    Q_OBJECT
public:
    explicit TForm_jugadores_agnadir(QWidget *owner = nullptr);

    Ui::TForm_jugadores_agnadir ui;
    FileDialog SaveDialog{FileDialog::Save};
    FileDialog OpenDialog{FileDialog::Open};

    void FormKeyDown(int &key, Qt::KeyboardModifiers shift) override;
    void xpButton_agnadirClick();
    void xpButton_aceptaClick();
    void xpButton_cancelClick();
    void xpButton_agnadir_listaClick();
    void xpButton_leer_listaClick();
    void xpButton_guarda_listaClick();

    // 1 when the list was written, 0 when the user cancelled.
    int32_t guardar_lista_dialogo();
    // 1 written; 0 failed, its message shown.
    int32_t guardar_lista(const QString &ruta);
    // modo 1 starts a new list, 0 appends: 1 when a list was read, 0 cancelled.
    int32_t leer_lista_dialogo(int32_t modo);
    // 1 read; 0 failed, its message shown.
    int32_t leer_lista(const QString &ruta, int32_t modo);

protected:
    void FormShow() override;
    void FormClose(CloseAction &action) override;

private:
    void FormCreate();
    void mostrar_cuenta();
    void cerrar_entrada();
    // The count and the turn at the showing, put back when the dialog is
    // left without accepting: a list read from a file sets both at once.
    int32_t jugadores_al_mostrar = 0;
    int32_t turno_al_mostrar = 0;
};

extern TForm_jugadores_agnadir *Form_jugadores_agnadir;

// The number of names in ListBox1.
extern int32_t num_lista;
// Where both file dialogs start: the "resultad" folder's "*.txt" below the
// start folder, later the last list file written or read.
extern QString ruta_lista_jugadores;

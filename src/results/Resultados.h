/*
 * Declares the results window together with the file and print dialogs and popup menus it owns.
 * Its dialogs and widgets are public because the results-file functions reach them through
 * Form_Resultados: they run its open and save dialogs and write its file label.
 */
#pragma once

#include "platform/filedialogs.h"
#include "platform/form.h"
#include "platform/printdialog.h"
#include "shell/comun.h"
#include "ui_Resultados.h"

#include <QMenu>

// The results window: the current players' records one at a time, zeroing
// one player's counters, saving and appending the records, and printing them
// or those of a results file.
class TForm_Resultados : public Form
{
    Q_OBJECT
public:
    explicit TForm_Resultados(QWidget *owner = nullptr);

    Ui::TForm_Resultados ui;
    FileDialog OpenDialog_resultados{FileDialog::Open};
    FileDialog SaveDialog_resultados{FileDialog::Save};
    PrintDialog PrintDialog1;
    QMenu PopupMenu_guardar;
    QMenu PopupMenu_imprimir;
    // Filled in by crear_menus. The actions belong to the menus that created them, so they must
    // not be deleted separately.
    QAction *Guardar1 = nullptr;
    QAction *Aadiralarchivo1 = nullptr;
    QAction *Guardarcomo1 = nullptr;
    QAction *Imprimirresultadosactuales1 = nullptr;
    QAction *Imprimirresultadosdeunarchivo1 = nullptr;

    void FormKeyDown(int &key, Qt::KeyboardModifiers shift) override;
    // Takes a copy, so showing a record cannot change the stored one.
    void mostrar_resultado(TResultados_jugador registro);

    void ComboBox_nombresClick(int posicion);
    void Button_guardarClick();
    void Button_imprimirClick();
    void Button_aceroClick();
    void Aadiralarchivo1Click();
    void Guardar1Click();
    void Guardarcomo1Click();
    void Imprimirresultadosactuales1Click();
    void Imprimirresultadosdeunarchivo1Click();
    void Button_abrirClick();
    void Button_cerrarClick();

protected:
    void FormShow() override;

private:
    void FormCreate();
    void crear_menus();
    void abrir_menu(QPushButton *boton, QMenu *menu);
    void fechar_registros();
};

// Must point to a window before a file dialog is run or a file name is shown; borrar_resultados
// also works while it is null.
extern TForm_Resultados *Form_Resultados;

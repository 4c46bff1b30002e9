#include "results/Resultados.h"

#include "results/fichero_resultados.h"

TForm_Resultados *Form_Resultados = nullptr;

namespace {

void preparar_dialogo(FileDialog &dialogo, const char *nombre, const QString &titulo, int opciones)
{
    dialogo.setObjectName(QString::fromLatin1(nombre));
    dialogo.setTitle(titulo);
    dialogo.setDefaultExt(QStringLiteral("rmt"));
    dialogo.setFilter(QStringLiteral("Resultados multiplicar (*.rmt)|*.rmt|Todos los archivos (*.*)|*.*"));
    dialogo.setOptions(FileDialog::PathMustExist | opciones);
}

} // namespace

TForm_Resultados::TForm_Resultados(QWidget *owner)
    : Form(owner)
{
    ui.setupUi(this);
    preparar_dialogo(OpenDialog_resultados, "OpenDialog_resultados",
                     QStringLiteral("Abrir archivo de Resultados"), FileDialog::FileMustExist);
    preparar_dialogo(SaveDialog_resultados, "SaveDialog_resultados",
                     QStringLiteral("Guardar archivo de Resultados"), 0);
    prepareForm();
    FormCreate();
}

void TForm_Resultados::FormCreate()
{
    preparar_cabecera_resultados();
}

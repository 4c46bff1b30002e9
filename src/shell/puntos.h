#pragma once

// The ten best scores of all games, kept in the scores file "puntos.mtp": the
// stored list with the current players merged in, written back on request.

#include "platform/form.h"
#include "shell/comun.h"
#include "shell/efectos.h"
#include "ui_puntos.h"

#include <QTimer>
#include <array>

constexpr int num_mejores = 10;

// One line of the list being shown.
struct TMejor_jugador
{
    char nombre[20]; // NUL-terminated, Windows code page
    int32_t puntuacion;
    int32_t nuevo; // 1: entered the list at this showing
};

class TForm_puntos : public Form
{
    Q_OBJECT
public:
    explicit TForm_puntos(QWidget *owner = nullptr);

    Ui::TForm_puntos ui;
    QTimer Timer_persiana;
    // Label_j1..Label_j10 and Label_p1..Label_p10.
    std::array<QLabel *, num_mejores> nombres;
    std::array<QLabel *, num_mejores> puntos;

    void FormKeyDown(int &key, Qt::KeyboardModifiers shift) override;
    void Button_guardarClick();
    void Button_cerrarClick();
    void Timer_persianaTimer();

protected:
    void FormShow() override;
    void FormClose(CloseAction &action) override;

private:
    void FormCreate();
};

extern TForm_puntos *Form_puntos;
extern TPersiana persiana_puntos;

// The folder of the scores file, put in front of its name; empty for the whole run.
extern QString directorio_puntos;
// The records of the scores file, and the list being shown, best first.
extern TPuntos_jugador mejores_fichero[num_mejores];
extern TMejor_jugador mejores[num_mejores];

// Reads the scores file into mejores_fichero; what cannot be read is an empty line.
void leer_mejores(const QString &nombre_archivo);
// Puts the entry into mejores: its place 0..9, or -1 when it does not enter.
int32_t insertar_mejor(TPuntos_jugador entrada);
// The stored list with the group and the players merged in, shown.
void preparar_mejores();
void mostrar_mejores();
// Writes mejores into the scores file.
void guardar_mejores(const QString &nombre_archivo);

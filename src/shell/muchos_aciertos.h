#pragma once

#include "platform/form.h"
#include "ui_muchos_aciertos.h"

#include <QTimer>
#include <cstdint>

// The funny face: the screen tiled with a face picture, the same face at
// double size in the middle, arriving and leaving with one of eight effects.
// A click on the picture or any key closes it.
class TForm_muchos_aciertos : public Form
{
    Q_OBJECT
public:
    explicit TForm_muchos_aciertos(QWidget *owner = nullptr);

    Ui::TForm_muchos_aciertos ui;
    QTimer Timer1;

    // Builds the face screen from the file and runs the opening effect: 1 when
    // done, 0 when nothing was shown (a face is already up, or the file could
    // not be loaded, in which case the window has been closed).
    int32_t mostrar_cara(const QString &nombre_archivo);

    void Timer1Timer();
    void Image_fondopantallaClick();
    void FormKeyDown(int &key, Qt::KeyboardModifiers shift) override;

protected:
    void FormShow() override;
    void FormClose(CloseAction &action) override;

private:
    bool cargar_cara(const QString &nombre_archivo);
    void embaldosar();
};

extern TForm_muchos_aciertos *Form_muchos_aciertos;

// 1 when a new face may be built; 0 from a face built until the window closes.
extern int32_t cara_lista;
// The number of the next face file, and the effect of the next showing (1..8).
extern int32_t numero_cara;
extern int32_t efecto_cara;
// Size of the last face loaded (0 before any): the tiles and every step.
extern int32_t ancho_cara;
extern int32_t alto_cara;

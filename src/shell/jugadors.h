#pragma once

#include "platform/form.h"
#include "shell/efectos.h"
#include "ui_jugadors.h"

#include <QTimer>
#include <array>

// Who is going to play: up to ten names, which become the group of players.
class TForm_jugadores : public Form
{
    Q_OBJECT
public:
    explicit TForm_jugadores(QWidget *owner = nullptr);

    Ui::TForm_jugadores ui;
    QTimer Timer_persiana;

    void FormKeyDown(int &key, Qt::KeyboardModifiers shift) override;
    void Button_jugarClick();
    void Button_cancelarClick();
    void Timer_persianaTimer();

protected:
    void FormShow() override;
    void FormClose(CloseAction &action) override;

private:
    void FormCreate();
    std::array<QLineEdit *, 10> cajas; // Edit_jugador1..Edit_jugador10
};

extern TForm_jugadores *Form_jugadores;
extern TPersiana persiana_jugadores;

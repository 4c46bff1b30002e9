#pragma once

#include "platform/form.h"
#include "platform/sound.h"
#include "ui_menu.h"

#include <QTimer>

// The main window: menus, the large exercise buttons, the current player,
// the exercise clock and the hints.
class TForm_menu : public Form
{
    Q_OBJECT
public:
    explicit TForm_menu(QWidget *owner = nullptr);

    Ui::TForm_menu ui;
    QTimer Timer_icono;
    MediaPlayer MediaPlayer1;

    void FormKeyDown(int &key, Qt::KeyboardModifiers shift) override;
    void MostrarHint(const QString &hint);
    void Timer_iconoTimer();
    void Button_jugadoranteriorClick();
    void Button_jugadorsiguienteClick();
    void GIFImage2WrapAnimation();
    void Terminar1Click();
    void Iniciarnuevojuego1Click();
    void Leerjugadoresdearchivo1Click();
    void Controlderesultados1Click();
    void Agnadirnuevosjugadores1Click();
    void Los10mejoresjugadores1Click();
    void Ayuda2Click();
    void Autor1Click();
    // Both turn buttons enabled when there is more than one player.
    void activar_botones_turno();

    // Exercise and option commands.
    void m_tablasClick();
    void m_1cifra_sinClick();
    void m_1cifra_conClick();
    void m_2cifrasClick();
    void m_3cifrasClick();
    void m_4cifrasClick();
    void m_cmental1Click();
    void m_cmental2Click();
    void GradBtn1Click();
    void GradBtn2Click();
    void GradBtn3Click();
    void GradBtn4Click();
    void GradBtn5Click();
    void Cambiodeturnojugadoresautomtico1Click();
    void Cambiodeturnojugadoresmanual1Click();
    void EditarvisualizarlasquemellevoClick();
    void MarcarlosnumerosactivosClick();
    void Establecer_numeromaximoClick();
    void Mostrartablasdemultiplicar1Click();

protected:
    void FormShow() override;
    void FormClose(CloseAction &action) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void FormCreate();
    void primer_tick();
    void pedir_jugadores();
    void elegir_juego(QAction *item, int32_t tipo, Form *tablero, bool parar_animacion = true);
    void poner_cambio_turno(int32_t automatico);
};

extern TForm_menu *Form_menu;

// The first tick of the main window's timer has run.
extern int32_t inicio_hecho;

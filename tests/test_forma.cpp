// The plain figures of the boards: rectangles and ellipses, filled or outlined.

#include "support/harness.h"

#include "platform/shape.h"

#include <QImage>

namespace {

// Draws the figure into an image without showing a window. The image starts transparent and the
// flags leave the widget's background out, so a pixel the figure does not paint reads back with
// alpha 0.
QImage pintar(Shape &figura)
{
    QImage imagen(figura.size(), QImage::Format_ARGB32);
    imagen.fill(Qt::transparent);
    figura.render(&imagen, QPoint(), QRegion(), QWidget::DrawChildren);
    return imagen;
}

} // namespace

class TestForma : public QObject
{
    Q_OBJECT

private slots:
    void rectangulo_relleno();
    void elipse_sin_relleno();
};

void TestForma::rectangulo_relleno()
{
    Shape linea;
    linea.resize(40, 6);
    QCOMPARE(linea.shape(), Shape::Rectangle);
    QCOMPARE(linea.brushColor(), QColor(Qt::white));
    linea.setBrushColor(QColor(0, 0, 160));
    linea.setPenColor(Qt::yellow);
    const QImage imagen = pintar(linea);
    QCOMPARE(imagen.pixelColor(20, 3), QColor(0, 0, 160));
    // The outline lies inside the box.
    QCOMPARE(imagen.pixelColor(0, 0), QColor(Qt::yellow));
    // Pixel (39, 5) is the far corner of a 40 x 6 box; an outline drawn one pixel further out
    // would be cut off there.
    QCOMPARE(imagen.pixelColor(39, 5), QColor(Qt::yellow));
}

void TestForma::elipse_sin_relleno()
{
    Shape marco;
    marco.resize(38, 40);
    marco.setShape(Shape::Ellipse);
    marco.setBrushStyle(Qt::NoBrush);
    marco.setPenColor(QColor(255, 255, 0));
    marco.setPenWidth(2);
    const QImage imagen = pintar(marco);
    QCOMPARE(imagen.pixelColor(19, 20).alpha(), 0);
    QCOMPARE(imagen.pixelColor(0, 0).alpha(), 0);
    // A pen 2 wide kept inside the 38 x 40 box covers columns 0 and 1 at half height, and rows 0
    // and 1 at half width.
    QCOMPARE(imagen.pixelColor(1, 20).rgb(), QColor(255, 255, 0).rgb());
    QCOMPARE(imagen.pixelColor(19, 1).rgb(), QColor(255, 255, 0).rgb());
}

CIFROLIA_TEST_MAIN(TestForma)
#include "test_forma.moc"

#include <QApplication>

#include "app/shell/Mainunit.h"
#include "core/shell/product.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(karvolint::kProductName);
    karvolint::TFormMain window;
    window.show();
    return QApplication::exec();
}

#include "app/shell/Mainunit.h"

#include "core/shell/product.h"

namespace karvolint {

TFormMain::TFormMain(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QString());
    resize(635, 475);
}

}  // namespace karvolint

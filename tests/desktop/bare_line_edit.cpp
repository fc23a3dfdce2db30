// The floor a key's echo is measured against: a bare Qt window with one line edit, started as the
// program is and typed into through the X server in the same way.

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* line = new QLineEdit(&window);
    layout->addWidget(line);
    layout->addStretch();
    window.resize(1150, 700);
    window.show();
    line->setFocus();
    return QApplication::exec();
}

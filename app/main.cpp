#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrin ERP"));
    QLabel placeholder(QStringLiteral("Tavrin ERP"));
    placeholder.resize(480, 200);
    placeholder.show();
    return app.exec();
}

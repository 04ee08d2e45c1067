// The yardstick for the program's memory: a bare Qt window of the main menu's size with
// one line of text, running until it is ended. Without any text Qt never loads its font
// machinery, which every window of the program needs; "--no-text" leaves the line out.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare window");
    window.resize(761, 484);  // the main menu: 11415 x 7260 twips
    if (!QCoreApplication::arguments().contains("--no-text")) (new QLabel("Bare window", &window))->move(16, 16);
    window.show();
    return app.exec();
}

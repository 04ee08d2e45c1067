#pragma once
// The program on the headless host with the files the shell reads made in its folder.
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "shell/frm_main.h"
#include "shell/pictures.h"
#include "support/program_fixture.h"

class ShellTest : public testing_support::ProgramTest {
protected:
    // A file of the program folder (folders made as needed).
    void makeFile(const std::string& relative, const std::string& bytes = "RIFF") {
        std::filesystem::path p = std::filesystem::path(folder()) / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    void makeSounds(std::initializer_list<const char*> names) {
        for (const char* n : names) makeFile(std::string("sounds/") + n);
    }
    // Every picture of the shell, each a PNG signature and nothing more.
    void makePictures() {
        for (const std::string& name : ShellPictures()) makeFile(name, std::string("\x89PNG\r\n\x1a\n", 8));
    }
    std::string inFolder(const std::string& relative) const { return folder() + "/" + relative; }

    FrmMain& showMainMenu() {
        app().dispatch([&] { app().frmMain().Show(); });
        return app().frmMain();
    }
    template <class F>
    void run(F&& f) {
        app().dispatch(std::forward<F>(f));
    }
};

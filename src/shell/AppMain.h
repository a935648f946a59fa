#pragma once
// The program's entry: start-up, login, main window, exit.
int runApplication(int argc, char** argv);

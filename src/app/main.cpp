/*
 * Passes the command line to App::RunProgram and returns its result.
 */
#include "app/Program.h"

int main(int argc, char** argv) { return App::RunProgram(argc, argv); }

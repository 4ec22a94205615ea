#pragma once

namespace App {

// The whole `ovrelux` program: options, seeding, then the headless or window
// driver. Returns the exit code: 0 done, 1 failed at run time, 2 bad command line.
int RunProgram(int argc, char** argv);

}  // namespace App

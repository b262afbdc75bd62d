// karvolint-cli, the headless tool on the same core as the program, and its painter
// karvolint-cli-render: both start here and differ only in the commands linked into them.

#include "cli/run.h"

int main(int argc, char** argv)
{
    return karvolint::cli::RunCommandLine(argc, argv);
}

/*
 * Parses the options and runs the game, returning either one's exit status.
 */
#include "app/AppOptions.h"
#include "app/GameRunner.h"

int main(int argc, char** argv) {
    app::AppOptions options;
    int status = 0;
    if (!app::ParseOptions(argc, argv, options, status)) return status;
    return app::RunGame(options);
}

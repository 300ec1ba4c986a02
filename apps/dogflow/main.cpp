/*
 * Hands the command line and two content callbacks to eng::AppMain.
 */
#include "content/content.hpp"
#include "engine/app/app_main.hpp"

int main(int argc, char** argv) { return eng::AppMain(argc, argv, {RegisterContent, ContentSummary}); }

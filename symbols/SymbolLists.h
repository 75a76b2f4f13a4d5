#pragma once
// Fills the datum lists and gives the list items their fonts; once, while the
// main window is created.
void InitSymbolLists();

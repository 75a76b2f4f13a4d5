// Start-up comes with the main window.
int main() { return 0; }

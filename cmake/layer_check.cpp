// The program each layer library is linked whole into (CMakeLists.txt): it
// is never run; linking it proves the layer needs nothing of a layer above.
int main() { return 0; }

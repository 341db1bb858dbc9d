// Entry point of QZ2018 and QZ2017; the edition is fixed at compile time.
int main() { return 0; }

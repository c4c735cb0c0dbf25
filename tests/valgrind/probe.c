/* The trivial program that valgrind has to run cleanly before the
   end-to-end cases are registered under it. */
int main(void) { return 0; }

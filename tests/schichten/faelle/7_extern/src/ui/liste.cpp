// The league asked without its header: only the linker sees it.
extern int anzman;
void staffel_laden(const char* name);
int listenlaenge() {
  staffel_laden("C:\\KREIS.STL");
  return anzman;
}

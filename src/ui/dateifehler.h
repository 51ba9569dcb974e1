// Old module: TAB_DISK (the error report).
// A failed file call told in the message row: the text of its DOS error (or
// what to do about it), then the message line saved before the call back.
// Every layer that reads or writes a file reports its errors through these.
#pragma once

// The error text of dos_fehler (for a league file another program changed,
// the message that says so), then the saved message line back.
void check_error();
// While set, check_error shows this text for a full disk instead of the
// error text (the rebuilds of an insertion and a deletion say "Nicht
// genügend Speicherplatz").
extern const char* platz_voll_meldung;
// platz_voll_meldung set for as long as this lives.
struct platz_voll_sagen {
  explicit platz_voll_sagen(const char* text) : vorher_(platz_voll_meldung) { platz_voll_meldung = text; }
  ~platz_voll_sagen() { platz_voll_meldung = vorher_; }
  platz_voll_sagen(const platz_voll_sagen&) = delete;
  platz_voll_sagen& operator=(const platz_voll_sagen&) = delete;

 private:
  const char* vorher_;
};
void dos_fehler_mit(const char* was);  // "was: " and the error text, then the saved message line back

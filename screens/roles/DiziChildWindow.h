#pragma once
#include "screens/SubjectWindow.h"

class Dizi;

// A child window of the disciple sheet that opens on the disciple (renaming, teaching, insight).
class DiziChildWindow : public SubjectWindow<Dizi> {};

#include "Unit1.h"

void TForm1::bbAutoClick(QObject*)
{
    EnterRunState(RunState::AutoRunning);
    Auto = true;
    NextStep = 0;
    DoStep();
    Timer1.SetEnabled(true);
}

// Switches a run between pacing itself and waiting for Next, both ways.
void TForm1::bbPauseAutoClick(QObject*)
{
    if (Auto) {
        Auto = false;
        if (Timer1.Enabled())
            Timer1.SetEnabled(false);
        EnterRunState(RunState::Stepping);
    } else {
        EnterRunState(RunState::AutoRunning);
        Auto = true;
        Timer1.SetEnabled(true);
    }
}

// Off before the step, so that the step's switching on counts a fresh interval from its end.
void TForm1::Timer1Timer(QObject*)
{
    Timer1.SetEnabled(false);
    DoStep();
}

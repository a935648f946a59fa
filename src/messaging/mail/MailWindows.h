#pragma once
// Registration of the e-mail login ("FrmEmailLogin", opened by the page preview with the
// picture's path and the mail texts) with the shell's window registry.
void registerMailWindows();

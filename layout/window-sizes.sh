# The windows' outer sizes in pixels, for the scripts that look for them on an X display; the
# layout's headers give them in twips, and the layout tests hold the two equal. Sourced, not run.
main_window_size=798x593
splash_size=391x247
closing_size=393x455

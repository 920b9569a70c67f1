#pragma once

// Called first thing in main. Pictures are decoded into blocks of up to two megabytes that are let
// go when the next picture replaces them. glibc raises its threshold for giving such blocks their
// own mapping each time one is freed, after which the next ones come from the heap, where freed
// space stays resident; with the threshold fixed, every large block goes back to the system when
// it is freed.
void returnLargeBlocksWhenFreed();

// The orders layer: commands, the order list and its file arrive here.

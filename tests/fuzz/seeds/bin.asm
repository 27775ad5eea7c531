        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        BIN 1000001
        BIN 101
        BIN 2
        BIN 101b
        BIN %11
        DEFW LBL,VAL,OFS
        END

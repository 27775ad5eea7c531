        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        OUTI
        outi
LBL2 Outi
        DEFW LBL2
        DEFW LBL,VAL,OFS
        END
